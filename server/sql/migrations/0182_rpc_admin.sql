-- Administration and download analytics. Every procedure refuses callers who
-- are not administrators.

create function private.require_admin() returns void
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  if not private.is_admin() then
    raise exception 'Only administrators can do this.' using errcode = '42501';
  end if;
end
$$;

create function public.admin_role_counts() returns table (role text, count bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select r.role, count(p.id)
    from unnest(array['student', 'teacher', 'parent', 'agent', 'school', 'admin']) with ordinality as r (role, n)
    left join public.profiles p on p.role = r.role
   group by r.role, r.n
   order by r.n;
end
$$;

create function public.admin_tier_counts() returns table (tier text, count bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select t.tier, count(p.id)
    from unnest(array['free', 'bronze', 'silver', 'gold', 'platinum']) with ordinality as t (tier, n)
    left join public.profiles p on p.tier = t.tier
   group by t.tier, t.n
   order by t.n;
end
$$;

create function public.admin_school_list()
  returns table (school_id uuid, display_name text, email text, seat_limit integer,
                 seats_used integer, created_at timestamptz)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select p.id, p.display_name, p.email, coalesce(s.seat_limit, 0), coalesce(s.seats_used, 0), p.created_at
    from public.profiles p
    left join public.schools s on s.id = p.id
   where p.role = 'school'
   order by p.created_at desc, p.id;
end
$$;

create function public.admin_teacher_list()
  returns table (teacher_id uuid, display_name text, email text, tier text,
                 created_at timestamptz, agent_name text)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select p.id, p.display_name, p.email, p.tier, p.created_at, a.display_name
    from public.profiles p
    left join public.profiles a on a.id = p.agent_id
   where p.role = 'teacher'
   order by p.created_at desc, p.id;
end
$$;

create function public.admin_agent_ledger()
  returns table (agent_id uuid, display_name text, email text, role text, unique_code text, tier text,
                 lead_agent_id uuid, created_at timestamptz, bank_account_number text, ach_details text,
                 tax_number text, tax_submitted boolean, quickbooks_added boolean,
                 total_commission numeric, school_student_count integer)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select a.id, p.display_name, p.email, p.role, p.unique_code, p.tier, a.lead_agent_id, a.created_at,
         a.bank_account_number, a.ach_details, a.tax_number, a.tax_submitted, a.quickbooks_added,
         coalesce((select sum(l.commission_amount) from public.commission_ledger l where l.agent_id = a.id), 0),
         (select count(*) from public.school_members m
           where m.school_id = a.id and m.member_role = 'student')::integer
    from public.agents a
    join public.profiles p on p.id = a.id
   order by a.created_at desc, a.id;
end
$$;

create function public.admin_set_agent_flags(p_agent_id uuid, p_tax_submitted boolean, p_quickbooks_added boolean)
  returns void
  language plpgsql security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  update public.agents
     set tax_submitted = coalesce(p_tax_submitted, tax_submitted),
         quickbooks_added = coalesce(p_quickbooks_added, quickbooks_added)
   where id = p_agent_id;
  if not found then
    raise exception 'No agent with that id.' using errcode = 'P0002';
  end if;
end
$$;

create function public.admin_coaching_purchases()
  returns table (id text, created_at timestamptz, package text, amount numeric, buyer_email text,
                 buyer_name text, buyer_display_name text, child_name text)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select c.id::text, c.created_at, c.package, c.amount, c.buyer_email, c.buyer_name,
         b.display_name, k.display_name
    from public.coaching_purchases c
    left join public.profiles b on b.id = c.buyer_id
    left join public.profiles k on k.id = c.child_id
   order by c.created_at desc, c.id;
end
$$;

-- Downloads -------------------------------------------------------------------
-- Ranges include both end dates.

create function private.download_days(p_product text, p_start date, p_end date)
  returns table (day date, count bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select d.day, sum(d.count)::bigint
    from public.download_counts d
   where d.product = p_product and d.day between p_start and p_end
   group by d.day
   order by d.day;
end
$$;

create function private.download_countries(p_product text, p_start date, p_end date)
  returns table (day date, country_code text, count bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select d.day, d.country_code, sum(d.count)::bigint
    from public.download_counts d
   where d.product = p_product and d.day between p_start and p_end
   group by d.day, d.country_code
   order by d.day, d.country_code;
end
$$;

create function private.download_states(p_product text, p_start date, p_end date)
  returns table (day date, state_code text, count bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select d.day, d.state_code, sum(d.count)::bigint
    from public.download_counts d
   where d.product = p_product and d.country_code = 'US' and d.day between p_start and p_end
   group by d.day, d.state_code
   order by d.day, d.state_code;
end
$$;

create function public.admin_app_download_total() returns bigint
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return (select coalesce(sum(count), 0)::bigint from public.download_counts where product = 'app');
end
$$;

create function public.admin_download_counts(start_date date, end_date date)
  returns table (day date, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_days('app', start_date, end_date) $$;
create function public.admin_download_counts_game(start_date date, end_date date)
  returns table (day date, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_days('math_game', start_date, end_date) $$;
create function public.admin_download_counts_finance(start_date date, end_date date)
  returns table (day date, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_days('finance_game', start_date, end_date) $$;

create function public.admin_download_counts_by_country(start_date date, end_date date)
  returns table (day date, country_code text, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_countries('app', start_date, end_date) $$;
create function public.admin_download_counts_by_country_game(start_date date, end_date date)
  returns table (day date, country_code text, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_countries('math_game', start_date, end_date) $$;
create function public.admin_download_counts_by_country_finance(start_date date, end_date date)
  returns table (day date, country_code text, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_countries('finance_game', start_date, end_date) $$;

create function public.admin_download_counts_by_us_state(start_date date, end_date date)
  returns table (day date, state_code text, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_states('app', start_date, end_date) $$;
create function public.admin_download_counts_by_us_state_game(start_date date, end_date date)
  returns table (day date, state_code text, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_states('math_game', start_date, end_date) $$;
create function public.admin_download_counts_by_us_state_finance(start_date date, end_date date)
  returns table (day date, state_code text, count bigint)
  language sql stable security definer set search_path = ''
as $$ select * from private.download_states('finance_game', start_date, end_date) $$;

create function public.admin_math_game_counts()
  returns table (subscribers bigint, platinum_users bigint, free_users bigint, downloads bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select count(*) filter (where g.plan = 'subscriber'),
         count(*) filter (where g.plan = 'platinum'),
         count(*) filter (where g.plan = 'free'),
         (select coalesce(sum(d.count), 0)::bigint from public.download_counts d where d.product = 'math_game')
    from public.game_players g
   where g.product = 'math_game';
end
$$;

create function public.admin_finance_game_counts()
  returns table (monthly_subscribers bigint, yearly_subscribers bigint, free_players bigint, downloads bigint)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select count(*) filter (where g.plan = 'monthly'),
         count(*) filter (where g.plan = 'yearly'),
         count(*) filter (where g.plan = 'free'),
         (select coalesce(sum(d.count), 0)::bigint from public.download_counts d where d.product = 'finance_game')
    from public.game_players g
   where g.product = 'finance_game';
end
$$;

do $$
declare
  f regprocedure;
begin
  for f in
    select p.oid::regprocedure from pg_proc p
     where p.pronamespace = 'public'::regnamespace and p.proname like 'admin\_%'
  loop
    execute format('revoke execute on function %s from public', f);
    execute format('grant execute on function %s to authenticated, service_role', f);
  end loop;
end
$$;
