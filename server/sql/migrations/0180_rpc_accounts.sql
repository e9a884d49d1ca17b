-- Procedures a user calls on their own account: the test-account role switch
-- and the agent programme. Each checks its caller before it writes.

create function private.require_user() returns uuid
  language plpgsql stable
  set search_path = ''
as $$
begin
  if auth.uid() is null then
    raise exception 'Not signed in.' using errcode = '42501';
  end if;
  return auth.uid();
end
$$;

create function public.switch_test_account_role(new_role text) returns void
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me public.profiles;
begin
  select * into me from public.profiles where id = private.require_user();
  if me.id is null or not me.can_switch_roles then
    raise exception 'This account cannot switch roles.' using errcode = '42501';
  end if;
  if new_role is null or new_role not in ('student', 'teacher', 'parent', 'agent', 'school', 'admin') then
    raise exception 'Unknown role: %', coalesce(new_role, '') using errcode = '22023';
  end if;
  -- Administrators see every account's data; a role switch must not grant that.
  if new_role = 'admin' and me.role <> 'admin' then
    raise exception 'Test accounts cannot switch to the admin role.' using errcode = '42501';
  end if;
  update public.profiles set role = new_role where id = me.id;
end
$$;

create function public.become_agent_same_account() returns void
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me public.profiles;
begin
  select * into me from public.profiles where id = private.require_user();
  if me.id is null or me.role not in ('teacher', 'parent') then
    raise exception 'Only teachers and parents can become agents on their own account.' using errcode = '42501';
  end if;
  update public.profiles set is_agent = true where id = me.id;
  insert into public.agents (id) values (me.id) on conflict (id) do nothing;
end
$$;

create function public.update_own_agent_bank_details(
  p_bank_account_number text, p_ach_details text, p_tax_number text, p_is_us_citizen boolean)
  returns void
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me uuid := private.require_user();
begin
  if length(coalesce(p_bank_account_number, '')) > 200 or length(coalesce(p_ach_details, '')) > 500
     or length(coalesce(p_tax_number, '')) > 100 then
    raise exception 'Those details are too long.' using errcode = '22001';
  end if;
  update public.agents
     set bank_account_number = btrim(coalesce(p_bank_account_number, '')),
         ach_details = btrim(coalesce(p_ach_details, '')),
         tax_number = btrim(coalesce(p_tax_number, '')),
         is_us_citizen = p_is_us_citizen,
         onboarding_tax_submitted = true
   where id = me;
  if not found then
    raise exception 'This account has no agent record.' using errcode = '42501';
  end if;
end
$$;

create function public.update_own_agent_code(p_code text) returns void
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me public.profiles;
  code text := upper(btrim(coalesce(p_code, '')));
begin
  select * into me from public.profiles where id = private.require_user();
  if me.id is null or not exists (select 1 from public.agents where id = me.id) or me.tier <> 'platinum' then
    raise exception 'Only Platinum agents can change their code.' using errcode = '42501';
  end if;
  if code !~ '^[A-Z0-9]*$' or code = '' then
    raise exception 'Use letters and numbers only.' using errcode = '22023';
  end if;
  if length(code) not between 4 and 20 then
    raise exception 'Use 4 to 20 letters and numbers.' using errcode = '22023';
  end if;
  if code = me.unique_code then
    return;
  end if;
  if code = 'TESTRUN' or exists (select 1 from public.profiles where unique_code = code) then
    raise exception 'That code is already taken.' using errcode = '23505';
  end if;
  begin
    update public.profiles set unique_code = code where id = me.id;
  exception when unique_violation then
    raise exception 'That code is already taken.' using errcode = '23505';
  end;
end
$$;

-- This calendar month's sales per agent (one per subscriber with a commission
-- row this month); equal counts share a rank. School agencies take part.
create function public.agent_leaderboard()
  returns table (agent_id uuid, display_name text, sales_count bigint, rank bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_user();
  return query
  select s.agent_id, coalesce(nullif(p.display_name, ''), 'Agent'), s.sales,
         rank() over (order by s.sales desc)
    from (select l.agent_id, count(distinct l.subscriber_id) as sales
            from public.commission_ledger l
           where l.period_month = date_trunc('month', now())::date
             and not l.is_sub_agent_bonus
           group by l.agent_id) s
    join public.profiles p on p.id = s.agent_id
   where s.sales > 0
   order by s.sales desc, p.display_name, s.agent_id
   limit 100;
end
$$;

revoke execute on function
  public.switch_test_account_role(text), public.become_agent_same_account(),
  public.update_own_agent_bank_details(text, text, text, boolean), public.update_own_agent_code(text),
  public.agent_leaderboard()
  from public;
grant execute on function
  public.switch_test_account_role(text), public.become_agent_same_account(),
  public.update_own_agent_bank_details(text, text, text, boolean), public.update_own_agent_code(text),
  public.agent_leaderboard()
  to authenticated, service_role;
